#pragma once
#include <string>

#include "model/ApiHelper.h"
#include "model/GameUi.h"

// The answers of the operations layer: a refusal shows its tip first, then answers 10.
namespace api_reply {

inline void Done(const ApiHelper::CodeCallback& callBack) {
    if (callBack) callBack(ApiHelper::kDone);
}
inline void Done(const ApiHelper::GoodsCallback& callBack, const GoodsList& goods) {
    if (callBack) callBack(ApiHelper::kDone, &goods);
}
inline void Done(const ApiHelper::FloatCallback& callBack, float value) {
    if (callBack) callBack(ApiHelper::kDone, value);
}

// A refusal whose reason is already shown (the shortage check shows its own).
inline void Refused(const ApiHelper::CodeCallback& callBack) {
    if (callBack) callBack(ApiHelper::kRefused);
}
inline void Refused(const ApiHelper::GoodsCallback& callBack, const GoodsList* goods = nullptr) {
    if (callBack) callBack(ApiHelper::kRefused, goods);
}

inline void Refuse(const ApiHelper::CodeCallback& callBack, const std::string& tip) {
    GameUi::AddTipDialog(tip);
    Refused(callBack);
}
inline void Refuse(const ApiHelper::GoodsCallback& callBack, const std::string& tip,
                   const GoodsList* goods = nullptr) {
    GameUi::AddTipDialog(tip);
    Refused(callBack, goods);
}
inline void Refuse(const ApiHelper::FloatCallback& callBack, const std::string& tip) {
    GameUi::AddTipDialog(tip);
    if (callBack) callBack(ApiHelper::kRefused, 0.0f);
}

}  // namespace api_reply
