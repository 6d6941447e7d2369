/*
 * Shows six read-only values and six editable constants, and writes the constants back when Btn is
 * pressed. The accessors of ConstantData return references, so Apply assigns straight into the
 * running game's values. Closing through the close button skips Apply and drops the edits. A small
 * component on a scene object opens the window on a tap.
 */
#include "meta/console/hahaha_wnd.h"

#include <charconv>

#include <fmt/format.h>

#include "core/gold_finger_manager.h"
#include "data/constant_data.h"
#include "data/data_manager.h"
#include "meta/console/console_command.h"
#include "platform/canvas/input_field.h"
#include "services/remote_data.h"
#include "ui/dialogs/dialog_support.h"
#include "ui/event_trigger_listener.h"
#include "ui/open_window.h"

namespace qv::game {
namespace {

// Whole numbers, as the panel shows and reads its fields.
std::string whole(float value) {
    // The cast cuts the fraction off toward zero: 7.9 is shown as 7, and applying the untouched
    // field then stores 7.
    return std::to_string(static_cast<int>(value));
}

}  // namespace

int hahahaWnd::FieldValue(const std::string& text) {
    return ConsoleInt(text).value_or(0);
}

bool hahahaWnd::OnOpen() {
    mWindowStyle = mWindowStyle + WindowStyle::Background + WindowStyle::IgnoreBlur;
    // The texts are built once at opening, so a value that changes later shows only when the panel
    // is opened again.
    const std::string labels[] = {
        "渠道" + DataManager::OtherChannel(),
        "插屏结果页次数" + std::to_string(RemoteData::GetInt(RemoteData::Key::Ad_Show_PlayCount)),
        "首次插屏需要的结果页次数" +
            std::to_string(RemoteData::GetInt(RemoteData::Key::Ad_Show_FirstAdiCount)),
        "打击特效" + std::to_string(GoldFingerManager::Instance().beatEffect),
        "场景特效" + std::to_string(DataManager::IsEffect()),
        "现在结果页出现次数" + std::to_string(DataManager::PlayCountForAd()),
    };
    // The index ties label i to the control named t followed by i, from t0 to t5; the bound has to
    // match the size of the array.
    for (int i = 0; i < 6; ++i)
        dialog::setText(dialog::textOf(Control(fmt::format("t{}", i))), labels[i]);
    setField("Input1", whole(ConstantData::GetMp3LinkTimeOut()));
    setField("Input2", whole(ConstantData::DownLoadMp3TimeOut()));
    setField("Input3", std::to_string(ConstantData::SearchResultCount()));
    setField("Input4", whole(ConstantData::GuessMp3SizeMax()));
    setField("Input5", whole(ConstantData::SearchYTBTimeOut()));
    setField("Input6", std::to_string(ConstantData::keyIndex()));
    dialog::onClick(Control("close"), [this](Object*) {
        dialog::playClick();
        Close();
    });
    dialog::onClick(Control("Btn"), [this](Object*) { Apply(); });
    return WindowBase::OnOpen();
}

void hahahaWnd::setField(const char* name, const std::string& value) {
    Object* o = Control(name);
    if (InputField* input = o ? o->getComponent<InputField>() : nullptr)
        input->setTextWithoutNotify(value);
}

// A missing control reads as empty text, which FieldValue turns into 0.
std::string hahahaWnd::field(const char* name) const {
    Object* o = Control(name);
    const InputField* input = o ? o->getComponent<InputField>() : nullptr;
    return input ? input->text() : std::string();
}

// All six constants are written, edited or not, so clearing a field sets its constant to 0.
void hahahaWnd::Apply() {
    dialog::playClick();
    ConstantData::GetMp3LinkTimeOut() = static_cast<float>(FieldValue(field("Input1")));
    ConstantData::DownLoadMp3TimeOut() = static_cast<float>(FieldValue(field("Input2")));
    ConstantData::SearchResultCount() = FieldValue(field("Input3"));
    ConstantData::GuessMp3SizeMax() = static_cast<float>(FieldValue(field("Input4")));
    ConstantData::SearchYTBTimeOut() = static_cast<float>(FieldValue(field("Input5")));
    ConstantData::keyIndex() = FieldValue(field("Input6"));
    Close();
}

void hahahaha::onStart() {
    // The handler captures nothing, so it does not depend on this component staying alive.
    EventTriggerListener::Get(object()).onPointerClick = [](PointerEventData&) {
        GlobalFunc::OpenWnd<hahahaWnd>();
    };
}

std::unique_ptr<Component> hahahaha::clone() const {
    return std::make_unique<hahahaha>();
}

}  // namespace qv::game
