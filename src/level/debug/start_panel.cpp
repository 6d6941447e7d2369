/*
 * Fills the panel's widgets from the saved record and writes the choices back when a scene button
 * is pressed. A toggle updates the record as soon as it is turned on, while the sliders are read
 * only in LoadScene, just before saving.
 */
#include "level/debug/start_panel.h"

#include "core/game_log.h"
#include "data/constant_data.h"
#include "platform/canvas/button.h"
#include "platform/canvas/toggle.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "ui/dialogs/dialog_support.h"

namespace qv::game {

PlayerStartData StartPanel::ReadRecord() {
    // An empty result from the read gives the struct's defaults: speeds 25 and 10, song 0.
    return FileUtil::ReadFileSerializable<PlayerStartData>(ConstantData::dataDirPath(),
                                                           playerDataFileName)
        .value_or(PlayerStartData{});
}

int StartPanel::SpeedOf(float sliderValue) {
    // The cast cuts off the fraction: 0.5 gives 60, and 0.33 gives 39 from 39.6.
    return static_cast<int>(sliderValue * maxSpeed);
}

void StartPanel::onStart() {
    // Must come first: the toggles and sliders below take their starting values from this record.
    pData = ReadRecord();
    BindSceneButtons();
    BindToggles();
    BindSlider(slider.get(), playerSpeedTxt.get(), "Player Speed:", pData.playerSpeedValue);
    BindSlider(groundSpeedSlider.get(), groundSpeedTxt.get(),
               "Ground Speed:", pData.groundSpeedValue);
    if (Object* reset = world().get(ResetCamera))
        if (Button* button = reset->getComponent<Button>())
            button->onClick.add(*this, [] {
                FileUtil::DeleteFile(ConstantData::dataDirPath(), ConstantData::cameraDataName);
            });
}

void StartPanel::BindSceneButtons() {
    Object* holder = world().get(sceneBtn);
    if (!holder) return;
    const auto& buttons = holder->children();
    // The index counts all children, so a button in third place passes 2 even if the second child
    // has no Button. Toggles differ: BindToggles numbers only the children that have one.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (Button* button = buttons[i]->getComponent<Button>())
            button->onClick.add(*this, [this, i] { LoadScene(static_cast<int>(i)); });
}

void StartPanel::BindToggles() {
    Object* holder = world().get(toggles);
    std::vector<Toggle*> list;
    if (holder)
        for (Object* child : holder->children())
            if (Toggle* toggle = child->getComponent<Toggle>()) list.push_back(toggle);
    musicNames.clear();
    for (std::size_t k = 0; k < list.size(); ++k) {
        musicNames.push_back(dialog::textValue(dialog::textOf(&list[k]->object())));
        list[k]->onValueChanged.add(*this, [this, k](bool on) {
            // Turning a toggle off is ignored, so the choice stays with the one last turned on.
            if (!on) return;
            currentName = musicNames[k];
            pData.defaultMusicIndex = static_cast<int>(k);
        });
    }
    // With no toggles the saved index stays as read, and LoadScene writes it back unchanged.
    if (list.empty()) return;
    // A record from another set of songs may name a toggle that is not there.
    if (pData.defaultMusicIndex < 0 || pData.defaultMusicIndex >= static_cast<int>(list.size())) {
        GameLog::Warn("the saved song choice {0} is not among the {1} songs; the first is chosen",
                      pData.defaultMusicIndex, list.size());
        pData.defaultMusicIndex = 0;
    }
    const int chosen = pData.defaultMusicIndex;
    // Set directly, so the name is right whether or not setIsOn calls the handler.
    currentName = musicNames[chosen];
    list[chosen]->setIsOn(true);
}

void StartPanel::BindSlider(Slider* bar, Text* label, const char* caption, float speed) {
    if (!bar) return;
    // The handler outlives this call, so it holds its own copy of the caption and a reference to
    // the label, which it tests at each use because the label may be missing.
    const std::string prefix = caption;
    const Ref<Text> text = label;
    auto show = [prefix, text](float value) {
        if (text) dialog::setText(text.get(), prefix + std::to_string(SpeedOf(value)));
    };
    bar->onValueChanged.add(*this, show);
    // The reverse of SpeedOf: a speed of 60 puts the slider at 0.5.
    bar->setValue(speed / maxSpeed);
    // Shows the value the slider really holds, and fills the label even if setValue did not call
    // the handler.
    show(bar->value());
}

void StartPanel::LoadScene(int i) {
    // Speeds are saved as whole numbers, matching the labels. A missing slider leaves the speed
    // from the loaded record.
    if (Slider* bar = slider.get())
        pData.playerSpeedValue = static_cast<float>(SpeedOf(bar->value()));
    if (Slider* bar = groundSpeedSlider.get())
        pData.groundSpeedValue = static_cast<float>(SpeedOf(bar->value()));
    FileUtil::WriteToFileSerializable(ConstantData::dataDirPath(), playerDataFileName, pData);
    GameLog::Info("test scene {0}: song {1}, player speed {2}, ground speed {3}", i, currentName,
                  pData.playerSpeedValue, pData.groundSpeedValue);
    // Comes last because the record and song name used above belong to this component.
    world().destroy(object());
}

std::unique_ptr<Component> StartPanel::clone() const {
    // Only the scene references are copied; the song names, current name and record start fresh
    // and are filled by the copy's own onStart.
    auto copy = std::make_unique<StartPanel>();
    copy->sceneBtn = sceneBtn;
    copy->toggles = toggles;
    copy->slider = slider;
    copy->playerSpeedTxt = playerSpeedTxt;
    copy->groundSpeedSlider = groundSpeedSlider;
    copy->groundSpeedTxt = groundSpeedTxt;
    copy->ResetCamera = ResetCamera;
    return copy;
}

}  // namespace qv::game
