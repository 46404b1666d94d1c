#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"

// The selling toad: locked look ("Unlock"), open mouth while a mantis is held over it ("ZhangZui")
// and the swallow of a sold mantis ("Chi").
class BreedSellComponent : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();

    void SetCommonBool(const std::string& name, bool key);
    void SetCommonTrigger(const std::string& t);

    engine::Handle<engine::Animator> mAnimator;
};
