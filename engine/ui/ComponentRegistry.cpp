/*
 * Maps class names used in template data to field tables that read JSON into components, and finds
 * the handlers that components declare. The first lookup fills the map with the engine's own
 * classes; Add puts further entries into the same map. The setters written here take a component
 * and a JSON value and return an error text, empty on success. BindClick is such a setter itself,
 * yet it also looks up handlers through the registry, which is how a button in data reaches a
 * method of another component.
 */
#include "engine/ui/ComponentRegistry.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Skeleton.h"
#include "engine/physics/BoxShape2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleShape2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/SkeletonRenderer.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using nlohmann::json;

// A button's click: {"target": path of the object (empty: the template root), "component": class
// (optional), "handler": declared handler name, "arg": text (optional; the button's name)}.
std::string BindClick(Component& c, const json& v, const BindContext& ctx) {
    // Only the handler name is required; the other members have defaults below.
    if (!v.is_object() || !v.contains("handler") || !v["handler"].is_string())
        return "expects {\"target\", \"component\", \"handler\", \"arg\"}";
    std::string error;
    // A missing target is passed on as an empty path. A null result means the path did not
    // resolve, and the reason is then in error.
    GameObject* target = field_detail::ResolvePath(v.value("target", json("")), ctx, error);
    if (!target) return error;
    const std::string handler = v["handler"].get<std::string>();
    const std::string className = v.value("component", "");
    for (const auto& comp : target->RawComponents()) {
        // A destroyed component can still be in the object's list, so it is passed over rather
        // than bound.
        if (comp->IsDestroyed()) continue;
        const FieldBinder* binder = nullptr;
        if (className.empty()) {
            // Without a class name, the handler may come from the table of whichever registered
            // class the component is an instance of. With one, only that class's table is
            // searched, which settles the choice when several components on the target declare the
            // same handler name. An unknown class name leaves the binder null for each component,
            // so the loop ends in the error at the bottom.
            binder = ComponentRegistry::FindHandler(*comp, handler);
        } else if (const auto* e = ComponentRegistry::Find(className);
                   e && e->isInstance(*comp) && e->fields) {
            binder = e->fields->Find(handler);
        }
        // An ordinary field of the same name is not a handler and does not end the search.
        if (!binder || !binder->IsHandler()) continue;
        std::optional<std::string> arg;
        // Text is passed as it stands and other JSON in its written form, so 7 arrives as "7" and
        // true as "true". With no "arg" the optional stays empty and the button's name is used at
        // click time.
        if (v.contains("arg")) arg = v["arg"].is_string() ? v["arg"].get<std::string>() : v["arg"].dump();
        // The cast holds because BindClick appears only in the button table.
        static_cast<Button&>(c).SetHandler(
            [target = Handle<Component>(comp.get()), call = binder->call](const std::string& a) {
                // The handle is tested at the time of the click, since the target may have gone
                // after binding; the click then calls nothing here, and the button's listeners
                // still run. The call itself is copied into the lambda, so the binder is not
                // needed again.
                if (target) call(*target, a);
            },
            arg);
        // The first matching component in the object's list wins, and later ones are not looked
        // at.
        return {};
    }
    // Reached when nothing matched; SetHandler has not been called, so a handler bound earlier
    // stays in place.
    return "no component " + className + " at \"" + v.value("target", "") + "\" declares the handler " +
           handler;
}

template <typename T>
std::string ReadPadding(T& group, const json& v) {
    // Fills four floats in a row starting at left, so the padding type must keep its four members
    // as adjacent floats with left first. Being a template, it serves the linear and the grid
    // groups alike.
    return field_detail::ReadFloats(&group.padding.left, 4, v);
}

// A renderer's material: {"_FadeAmount": 0, "_HitEffectColor": "#FFFFFF"}; numbers set float
// properties, colours (text or four numbers) colour properties.
std::string ReadMaterial(Renderer& r, const json& v) {
    if (!v.is_object()) return "expects {\"property\": value}";
    for (auto& [name, value] : v.items()) {
        // Numbers are taken first, so a bare number always sets a float property and is never
        // tried as a colour.
        if (value.is_number()) {
            r.GetMaterial().SetFloat(name, value.get<float>());
            continue;
        }
        Color colour;
        // Values are applied as they are read, so properties handled before a bad one stay set
        // when the error is returned.
        if (std::string error = field_detail::Read(colour, value, {}); !error.empty())
            return "property " + name + " " + error;
        r.GetMaterial().SetColor(name, colour);
    }
    return {};
}

template <typename T>
FieldBinder MaterialField() {
    // Takes the concrete renderer type the table needs and hands it on as a Renderer, so sprites
    // and skeletons share one reader.
    return Setter<T>("material", [](T& r, const json& v) { return ReadMaterial(r, v); });
}

// {"enabled": true, "rateOverTime": 10, "rateOverDistance": 0}, each member optional.
std::string ReadEmission(ParticleSystem& p, const json& v) {
    if (!v.is_object()) return "expects {\"enabled\", \"rateOverTime\", \"rateOverDistance\"}";
    // Edits a copy and stores it only after all given members have been read. If "enabled" is
    // refused after "rateOverTime" was accepted, the system keeps its old rate too. Members
    // missing from the data keep their current values.
    ParticleSystem::Emission e = p.emission;
    // The first pair fixes the list's element type, which lets the second be written as plain
    // braces. The pointers lead into the local copy, not into the particle system.
    for (auto [name, member] :
         {std::pair{"rateOverTime", &e.rateOverTime}, {"rateOverDistance", &e.rateOverDistance}})
        if (v.contains(name))
            if (std::string error = field_detail::Read(*member, v[name], {}); !error.empty())
                return name + (" " + error);
    if (v.contains("enabled"))
        if (std::string error = field_detail::Read(e.enabled, v["enabled"], {}); !error.empty())
            return "enabled " + error;
    p.emission = e;
    return {};
}

// An asset key whose data `load` reads and `use` takes.
template <typename T, typename Load, typename Use>
FieldBinder AssetField(std::string name, Load load, Use use) {
    // The loader and the member function are captured by value, because the setter runs long after
    // this function has returned. The asset is loaded when the field is set, and a failed load
    // returns before the component is touched.
    return Setter<T>(std::move(name), [load, use](T& component, const json& v) -> std::string {
        if (!v.is_string()) return "expects an asset key";
        auto data = load(v.get<std::string>());
        if (!data) return "cannot load " + v.get<std::string>();
        (component.*use)(std::move(data));
        return {};
    });
}

void RegisterEngineWidgets() {
    // The tables are static so that they outlive this call, since registry entries go on using
    // them through their fields member.
    static const FieldTable image{Field("sprite", &Image::sprite),
                                  Field("color", &Image::color),
                                  Field("raycastTarget", &Image::raycastTarget),
                                  Field("type", &Image::type),
                                  Field("fillMethod", &Image::fillMethod),
                                  Field("fillOrigin", &Image::fillOrigin),
                                  Field("fillClockwise", &Image::fillClockwise),
                                  Field("preserveAspect", &Image::preserveAspect),
                                  Setter<Image>("fillAmount",
                                                [](Image& i, const json& v) -> std::string {
                                                    if (!v.is_number()) return "expects a number";
                                                    i.SetFillAmount(v.get<float>());
                                                    return {};
                                                }),
                                  Setter<Image>("nativeSize", [](Image& i, const json& v) -> std::string {
                                      if (!v.is_boolean()) return "expects true or false";
                                      // This field is an action rather than a stored value: true
                                      // sizes the image once, false is accepted and does nothing.
                                      if (v.get<bool>()) i.SetNativeSize();
                                      return {};
                                  })};
    static const FieldTable text{Field("text", &Text::text),
                                 Field("fontSize", &Text::fontSize),
                                 Field("color", &Text::color),
                                 Field("alignment", &Text::alignment),
                                 Field("richText", &Text::richText),
                                 Field("outline", &Text::outline),
                                 Field("outlineColor", &Text::outlineColor),
                                 Field("raycastTarget", &Text::raycastTarget)};
    static const FieldTable mesh{Field("sprite", &MeshGraphic::sprite), Field("color", &MeshGraphic::color),
                                 Field("raycastTarget", &MeshGraphic::raycastTarget)};
    // onClick is built as a bare binder because BindClick needs the context to resolve its target
    // path, which the setter lambdas in this table code do not receive.
    static const FieldTable button{Field("interactable", &Button::interactable),
                                   FieldBinder{"onClick", BindClick, nullptr}};
    static const FieldTable group{Field("alpha", &CanvasGroup::alpha),
                                  Field("interactable", &CanvasGroup::interactable),
                                  Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)};
    static const FieldTable mask{Field("showMaskGraphic", &Mask::showMaskGraphic)};
    static const FieldTable canvas{Field("referenceResolution", &Canvas::referenceResolution),
                                   Field("sortingOrder", &Canvas::sortingOrder),
                                   Field("worldSpace", &Canvas::worldSpace)};
    // One table serves both the horizontal and the vertical group, as its fields are all bound on
    // LinearLayoutGroup. A field added here appears in both.
    static const FieldTable linear{
        Setter<LinearLayoutGroup>("padding", ReadPadding<LinearLayoutGroup>),
        Field("childAlignment", &LinearLayoutGroup::childAlignment),
        Field("spacing", &LinearLayoutGroup::spacing),
        Field("childControlWidth", &LinearLayoutGroup::childControlWidth),
        Field("childControlHeight", &LinearLayoutGroup::childControlHeight),
        Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth),
        Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight)};
    static const FieldTable grid{Setter<GridLayoutGroup>("padding", ReadPadding<GridLayoutGroup>),
                                 Field("childAlignment", &GridLayoutGroup::childAlignment),
                                 Field("cellSize", &GridLayoutGroup::cellSize),
                                 Field("spacing", &GridLayoutGroup::spacing),
                                 Field("constraint", &GridLayoutGroup::constraint),
                                 Field("constraintCount", &GridLayoutGroup::constraintCount)};
    static const FieldTable sprite{Field("sprite", &SpriteRenderer::sprite),
                                   Field("color", &SpriteRenderer::color),
                                   Field("flipX", &SpriteRenderer::flipX),
                                   Field("flipY", &SpriteRenderer::flipY),
                                   Field("sortingOrder", &SpriteRenderer::sortingOrder),
                                   Field("size", &SpriteRenderer::size),
                                   Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit),
                                   Field("pivot", &SpriteRenderer::pivot),
                                   MaterialField<SpriteRenderer>()};
    // There is no field for the skeleton data here; the asset key is set through the
    // SkeletonAnimation table below.
    static const FieldTable skeleton{
        Field("color", &SkeletonRenderer::color), Field("sortingOrder", &SkeletonRenderer::sortingOrder),
        Field("pixelsPerUnit", &SkeletonRenderer::pixelsPerUnit), MaterialField<SkeletonRenderer>()};
    static const FieldTable scroll{Field("content", &ScrollRect::content),
                                   Field("viewport", &ScrollRect::viewport),
                                   Field("horizontal", &ScrollRect::horizontal),
                                   Field("vertical", &ScrollRect::vertical),
                                   Field("movementType", &ScrollRect::movementType),
                                   Field("elasticity", &ScrollRect::elasticity),
                                   Field("inertia", &ScrollRect::inertia),
                                   Field("decelerationRate", &ScrollRect::decelerationRate)};
    static const FieldTable input{Field("textComponent", &InputField::textComponent),
                                  Field("placeholder", &InputField::placeholder),
                                  Field("characterLimit", &InputField::characterLimit),
                                  Field("interactable", &InputField::interactable)};
    static const FieldTable camera{Field("orthographicSize", &Camera::orthographicSize)};
    // offset is declared in Collider2D, so both pointer shapes bind the same base member and
    // differ only in size and radius.
    static const FieldTable box{Field("offset", &BoxCollider2D::offset), Field("size", &BoxCollider2D::size)};
    static const FieldTable circle{Field("offset", &CircleCollider2D::offset),
                                   Field("radius", &CircleCollider2D::radius)};

    // The text is the key that Find looks up, so it is also the spelling a button's "component"
    // has to use.
    ComponentRegistry::Register<Image>("Image", image);
    ComponentRegistry::Register<Text>("Text", text);
    ComponentRegistry::Register<MeshGraphic>("MeshGraphic", mesh);
    ComponentRegistry::Register<Button>("Button", button);
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup", group);
    ComponentRegistry::Register<Mask>("Mask", mask);
    ComponentRegistry::Register<Canvas>("Canvas", canvas);
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", linear);
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup", linear);
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup", grid);
    ComponentRegistry::Register<ScrollRect>("ScrollRect", scroll);
    ComponentRegistry::Register<InputField>("InputField", input);
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer", sprite);
    ComponentRegistry::Register<SkeletonRenderer>("SkeletonRenderer", skeleton);
    static const FieldTable skeletonGraphic{Field("color", &SkeletonGraphic::color),
                                            Field("raycastTarget", &SkeletonGraphic::raycastTarget),
                                            Field("scale", &SkeletonGraphic::scale)};
    ComponentRegistry::Register<SkeletonGraphic>("SkeletonGraphic", skeletonGraphic);
    // The skeleton and the animator's controller are given as asset keys and go through a set
    // method; the remaining fields are plain members.
    static const FieldTable skeletonAnimation{
        AssetField<SkeletonAnimation>("skeleton", AnimationAssets::Skeleton,
                                      &SkeletonAnimation::SetSkeletonData),
        Field("animationName", &SkeletonAnimation::animationName), Field("loop", &SkeletonAnimation::loop),
        Field("timeScale", &SkeletonAnimation::timeScale)};
    static const FieldTable animator{
        AssetField<Animator>("controller", AnimationAssets::Controller, &Animator::SetController),
        Field("speed", &Animator::speed)};
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation", skeletonAnimation);
    ComponentRegistry::Register<Animator>("Animator", animator);
    static const FieldTable particles{Setter<ParticleSystem>("emission", ReadEmission)};
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem", particles);
    ComponentRegistry::Register<Camera>("Camera", camera);
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D", box);
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D", circle);
    // These physics shapes offer isTrigger but no offset in data, the reverse of the pointer
    // colliders above.
    static const FieldTable capsule{Field("radius", &CapsuleCollider::radius),
                                    Field("isTrigger", &CapsuleCollider::isTrigger)};
    static const FieldTable circleShape{Field("radius", &CircleShape2D::radius),
                                        Field("isTrigger", &CircleShape2D::isTrigger)};
    static const FieldTable boxShape{Field("size", &BoxShape2D::size),
                                     Field("isTrigger", &BoxShape2D::isTrigger)};
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider", capsule);
    ComponentRegistry::Register<CircleShape2D>("CircleShape2D", circleShape);
    ComponentRegistry::Register<BoxShape2D>("BoxShape2D", boxShape);
}

std::map<std::string, ComponentRegistry::Entry>& Entries() {
    // Built on first use, so entries can be added during static initialisation without depending
    // on its order. A std::map keeps its elements in place as it grows, so pointers handed out by
    // Find stay valid when more classes are added.
    static std::map<std::string, ComponentRegistry::Entry> entries;
    return entries;
}

void EnsureEngineWidgets() {
    // The static's initialiser runs once, at the first lookup. RegisterEngineWidgets must not
    // reach Find or FindHandler, because entering the same initialiser again while it runs is
    // undefined behaviour.
    static const bool registered = [] {
        RegisterEngineWidgets();
        return true;
    }();
    (void)registered;
}

}  // namespace

void ComponentRegistry::Add(Entry entry) {
    // The key is copied into the map before the assignment moves the entry, so the name is still
    // whole when it is read. A second entry under the same name replaces the first, and a pointer
    // from an earlier Find then sees the new one.
    Entries()[entry.name] = std::move(entry);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) {
    EnsureEngineWidgets();
    auto it = Entries().find(name);
    return it == Entries().end() ? nullptr : &it->second;
}

const FieldBinder* ComponentRegistry::FindHandler(const Component& component, const std::string& handler) {
    EnsureEngineWidgets();
    // The map is walked in name order. When a component is an instance of several registered
    // classes that declare the handler, the alphabetically first class wins, not the most derived
    // one; BindClick avoids this when the data names a class.
    for (const auto& [name, e] : Entries()) {
        // An entry may have no field table, and then it cannot declare a handler.
        if (!e.fields || !e.isInstance(component)) continue;
        if (const FieldBinder* b = e.fields->Find(handler); b && b->IsHandler()) return b;
    }
    return nullptr;
}

}  // namespace engine
