/*
 * Forwards text to the engine log at a matching level, and turns an exception into its readable
 * type name followed by its message.
 */
#include "framework/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"

namespace {

// Falls back to the raw name if demangling fails. The demangler allocates with malloc, hence
// std::free as the deleter.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : type.name();
}

}  // namespace

void Log::Debug(std::string_view log) {
    ENGINE_LOG_INFO(log);
}

void Log::Warning(std::string_view log) {
    ENGINE_LOG_WARNING(log);
}

void Log::Error(std::string_view log) {
    ENGINE_LOG_ERROR(log);
}

void Log::Error(const std::exception& e) {
    ENGINE_LOG(engine::Log::Level::Exception, TypeName(typeid(e)) + ": " + e.what());
}
