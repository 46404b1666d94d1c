#pragma once
#include <functional>

struct MyMantisInfo;

// What the rules ask of the farm scene while one is up: the farm fills these in when its scene
// wakes. Each does nothing while unset, as when no farm has been up.
struct FarmHooks {
    static FarmHooks& Instance();

    // Puts a newly owned mantis on the breeding area.
    std::function<void(MyMantisInfo&)> addMantisUnit;
    // Turns the farm's camera to the tree hole.
    std::function<void()> changeCameraToHole;
    // Hides the prompt that asks for a mantis to be sold.
    std::function<void()> hideSellPrompt;
};
