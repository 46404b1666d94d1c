#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A template (dialog, cell, scene widget, world unit) is a JSON file at its asset key:
//
//   {"name": "OneByOneDialog", "active": true, "tag": "Untagged",
//    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "position": [0, 0],
//             "size": [0, 0]},
//    "transform": {"position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1]},
//    "components": [{"class": "Image", "sprite": "Dialog/Bg.png", "color": "#000000A6"},
//                   {"class": "OneByOneDialog", "mPowerTxt": "Root/Power/Text"},
//                   {"class": "Button", "onClick": {"target": "", "handler": "ButtonClick", "arg": "ok"}}],
//    "children": [{...node...}, {"template": "Common/Cell.prefab", "name": "Cell", "rect": {...}}]}
//
// A node with "rect" is a UI node (it gets a RectTransform; "position" is its anchored position).
// Every member of a component entry besides "class" sets a field the class declares; paths resolve
// from the template's root ("" is the root). A child with "template" is another template's
// instance, renamed, placed and (de)activated by the child's own members. The root's name defaults
// to the key's file name.
class Template {
  public:
    struct Result {
        GameObject* root = nullptr;  // null when the template could not be read
        std::vector<std::string> errors;
    };

    // Builds an instance under parent (null: a root of the active scene). The root stays inactive
    // while components are made and fields bound, so Awake sees bound fields; then, with activate,
    // it takes the template's active flag. Every error is logged.
    static Result Instantiate(const std::string& key, GameObject* parent, bool activate = true);
    // Instantiates every ".prefab" of the asset catalogue, inactive, and returns every error.
    static std::vector<std::string> Lint();
};

}  // namespace engine
