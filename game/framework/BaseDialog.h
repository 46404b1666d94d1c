#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"

// A dialog's parameters: shared with the caller, never copied.
using DialogParameters = std::map<std::string, std::any>;
using DialogParametersPtr = std::shared_ptr<DialogParameters>;

// Base of every dialog and of the screen widgets that want a parameters dictionary and the
// full-screen hide and show. A template sets mHideLowerDialog (a full-screen dialog) and may clear
// mHideEnable.
class BaseDialog : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();

    // The value under key; none without a dictionary or such a key.
    std::optional<std::any> GetParameter(const std::string& key) const;
    // The value under key as a T; none when it is missing or of another type.
    template <typename T>
    std::optional<T> GetParameter(const std::string& key) const {
        const std::any* value = Find(key);
        if (!value) return std::nullopt;
        if (const T* typed = std::any_cast<T>(value)) return *typed;
        return std::nullopt;
    }
    bool HasParameter(const std::string& key) const { return Find(key) != nullptr; }
    const DialogParametersPtr& GetParameter() const { return parameters; }
    void SetParameter(DialogParametersPtr dictionary) { parameters = std::move(dictionary); }

    void SetDestroy(bool destroy);
    bool GetDestroy() const { return isDestroy; }

    // Deactivates the dialog's object after delay seconds; 0 or less only cancels a pending hide.
    void Hide(float delay);
    // Cancels a pending hide and activates the dialog's object.
    void Show();

    DialogParametersPtr parameters;
    bool mHideLowerDialog = false;
    bool mHideEnable = true;
    bool isDestroy = false;
    int64_t mHideTimer = -1;

  private:
    const std::any* Find(const std::string& key) const;
    void CancelHide();
};
