/*
 * Compiles formula text into independent expressions, all copied from one shared prototype parser.
 * TryEvaluate hands that prototype and the text to the Expression constructor, which parses at
 * once and lets the parser create a map entry for each unknown name. Evaluate later reads those
 * entries through the pointers the parser holds, so a value set in between takes effect without
 * parsing again.
 */
#include "framework/ExpressionHelper.h"

#include <muParser.h>

#include "engine/core/Resettable.h"
#include "framework/Log.h"

namespace {

// The parser calls this for a name it does not know. Indexing the map inserts the name with 0, and
// the returned address is where later evaluations read the value.
double* AddParameter(const char* name, void* values) {
    return &(*static_cast<std::map<std::string, double>*>(values))[name];
}

std::unique_ptr<mu::Parser>& Slot() {
    static std::unique_ptr<mu::Parser> parser;
    static const bool registered = [] {
        engine::RegisterReset([] { parser.reset(); });
        return true;
    }();
    (void)registered;
    return parser;
}

}  // namespace

Expression::Expression(const mu::Parser& prototype, const std::string& text)
    : mParser(std::make_unique<mu::Parser>(prototype)),
      mValues(std::make_unique<std::map<std::string, double>>()) {
    // The factory has to be in place before the parse below, or unknown names would get no storage
    // in the map.
    mParser->SetVarFactory(&AddParameter, mValues.get());
    mParser->SetExpr(text);
    // Parses the whole text now (defining its parameters), so syntax errors surface here.
    mParser->GetUsedVar();
}

Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;
Expression::~Expression() = default;

std::vector<std::string> Expression::GetParameters() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : *mValues) names.push_back(name);
    return names;
}

void Expression::SetParameter(const std::string& name, double value) {
    auto it = mValues->find(name);
    if (it != mValues->end()) it->second = value;
}

// For "a*2+b" with a set to 3 and b left alone, this gives 6. Errors raised here reach the caller,
// as TryEvaluate catches only those from parsing.
double Expression::Evaluate() const {
    return mParser->Eval();
}

mu::Parser& ExpressionHelper::ExpressionParser() {
    auto& parser = Slot();
    if (!parser) parser = std::make_unique<mu::Parser>();
    return *parser;
}

// The copy is made before the old prototype is freed, so passing the current parser works.
// Existing expressions keep their own copies, but references from ExpressionParser become invalid.
void ExpressionHelper::SetExpressionParser(const mu::Parser& parser) {
    Slot() = std::make_unique<mu::Parser>(parser);
}

std::optional<Expression> ExpressionHelper::TryEvaluate(const std::string& expressionStr) {
    try {
        return Expression(ExpressionParser(), expressionStr);
    } catch (const mu::Parser::exception_type& e) {
        Log::Error(expressionStr);
        Log::Error(e.GetMsg());
    } catch (const std::exception& e) {
        Log::Error(expressionStr);
        Log::Error(e);
    }
    return std::nullopt;
}
