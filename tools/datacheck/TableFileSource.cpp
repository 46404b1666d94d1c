/*
 * Reads a table file afresh on each call and returns its bytes unchanged.
 */
#include "TableFileSource.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

std::string TableFileSource::operator()(const std::string& assetPath) const {
    std::ifstream file(mRoot + "/" + assetPath + ".csv", std::ios::binary);
    if (!file) {
        engine::Log::Error("资源加载失败 key：" + assetPath);
        return "";
    }
    std::ostringstream text;
    // An empty file sets failbit here, yet str() still returns "".
    text << file.rdbuf();
    return text.str();
}
