#pragma once
#include <stdexcept>
#include <string>

namespace Vorn::Combat {

// A skill asset that cannot be read: the file and the field (a dotted path) where reading stopped.
class SkillAssetError : public std::runtime_error {
  public:
    SkillAssetError(const std::string& file, const std::string& field, const std::string& message)
        : std::runtime_error("技能资源读取失败：" + file + " 字段 " + field + "：" + message),
          mFile(file),
          mField(field) {}

    const std::string& File() const { return mFile; }
    const std::string& Field() const { return mField; }

  private:
    std::string mFile;
    std::string mField;
};

}  // namespace Vorn::Combat
