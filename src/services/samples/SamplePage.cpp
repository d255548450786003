/*
 * Builds the shared page out of nodes: a title, a column of controls and a card with a clipped
 * column of lines. The methods that add things only append to those two columns, so OnCreated must
 * have run before a sample calls them. Keys and scene links are built on AddButton, so each of
 * them has a button as well.
 */
#include "services/samples/SamplePage.h"

#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"

namespace ORV::samples {
namespace {

using namespace engine;

constexpr Color kInk = Color::Hex(0x4a2511);
constexpr Color kBackground = Color::Hex(0x17616e);
constexpr Vec2 kControlSize{560, 112};
constexpr Vec2 kResultsSize{1180, 860};
constexpr float kMargin = 56;
constexpr float kTop = -170;

TextStyle Outlined(float size) {
    return {.size = size, .outlineColor = kInk};
}

}  // namespace

void SamplePage::OnCreated() {
    Node& canvas = GetNode();
    canvas.AddChild("Background").FillScreen().Add<Image>(kBackground);
    canvas.AddChild("Title").SetSize({1400, 110}).Dock(anchor::kTop, {0, -30}).Add<Text>(title, Outlined(72));

    controls = canvas.AddChild("Controls").Dock(anchor::kTopLeft, {kMargin, kTop});
    controls->Add<Column>(LayoutOptions{.spacing = 10});

    Node& card = canvas.AddChild("Results").SetSize(kResultsSize).Dock(anchor::kTopRight, {-kMargin, kTop});
    card.Add<Image>("ui/card");
    lines = card.AddChild("Lines").Stretch(Insets::All(44)).SetClips(true);
    lines->Add<Column>(LayoutOptions{.spacing = 14, .align = anchor::kTopLeft});

    // Comes last because AddButton needs the controls column. The scene's root must carry the
    // scene's name for this test to tell the main page apart.
    if (canvas.SceneRoot().Name() != kMainScene) AddSceneButton("Back", kMainScene);
}

void SamplePage::AddButton(const std::string& caption, Action action) {
    Node& button = controls->AddChild(caption).SetSize(kControlSize);
    button.Add<Image>("ui/button_green");
    button.Add<Button>().AddListener(this, std::move(action));
    button.AddChild("Caption").Stretch({32, 8, 32, 20}).Add<Text>(caption, Outlined(40));
}

void SamplePage::AddSceneButton(const std::string& caption, const std::string& scene) {
    // The name is copied into the callback, since the caller's string may be a temporary.
    AddButton(caption, [scene] { Scenes().Load(scene); });
}

InputField& SamplePage::AddField(const std::string& placeholder) {
    Node& well = controls->AddChild(placeholder).SetSize(kControlSize);
    well.Add<Image>("ui/well");
    return well.Add<InputField>(TextStyle{.color = kInk}).SetPlaceholder(placeholder);
}

Text& SamplePage::AddLine(std::string text) {
    const TextStyle style{.size = 34, .color = kInk, .align = anchor::kLeft, .rich = false};
    return lines->AddChild("Line").Add<Text>(std::move(text), style);
}

void SamplePage::AddKey(char letter, const std::string& caption, const Action& action) {
    AddButton(fmt::format("{} ({})", caption, letter), action);
    App().GetInput().textTyped.Connect(this, [letter, action](std::string_view typed) {
        // The letter must be given in upper case: with 'S', both "s" and "S" match. Input of more
        // than one byte is ignored, and the cast keeps toupper within the values it accepts.
        if (typed.size() == 1 && std::toupper(static_cast<unsigned char>(typed[0])) == letter) action();
    });
}

}  // namespace ORV::samples
