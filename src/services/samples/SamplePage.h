#pragma once

#include "engine/Engine.h"
#include "engine/text/Text.h"
#include "engine/ui/InputField.h"
#include "services/core/Callbacks.h"

namespace ORV::samples {

using engine::Ref;
using engine::Text;

constexpr auto kMainScene = "MainSampleScene";

/// The one look of every sample: a title, a column of controls on the left and lines of results on the right. The
/// samples are for developers, so their texts are in English only.
class SamplePage : public engine::Component {
public:
    /// Every page but the main one gets a button that leads back to it.
    explicit SamplePage(std::string title) : title(std::move(title)) {}

    void AddButton(const std::string& caption, Action action);
    void AddSceneButton(const std::string& caption, const std::string& scene);
    engine::InputField& AddField(const std::string& placeholder);
    Text& AddLine(std::string text = {});

    /// Runs `action` whenever that letter is typed, and from a button too.
    void AddKey(char letter, const std::string& caption, const Action& action);

private:
    void OnCreated() override;

    std::string title;
    Ref<engine::Node> controls;
    Ref<engine::Node> lines;
};

/// A component on the node of a page, added after it.
class Sample : public engine::Component {
protected:
    SamplePage& Page() const { return *GetNode().Get<SamplePage>(); }

    /// Wraps the callback of a request, which may be answered after the scene has gone.
    template <class Callback>
    auto WhileHere(Callback callback) {
        return [here = engine::Owner(this), callback](const auto&... values) {
            if (here) callback(values...);
        };
    }
};

}  // namespace ORV::samples
