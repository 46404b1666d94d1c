#pragma once
#include <string>
#include <vector>

// The skills every chapter battle preloads: the base attacks a set-up can name and the ace skill.
inline const std::vector<std::string> kChapterFixedSkillIds = {
    "NormalAttack",  "NormalAttack_Ball", "NormalAttack_Gun", "NormalAttack_Monkey",
    "NormalAttack2", "CommonShoot",       "CommonShoot8",     "CommonShoot9",
    "CommonShoot10", "NormalAttack4",     "SuperSkill1",
};
