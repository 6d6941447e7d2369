#pragma once
// The analytics a window sends as it becomes active and inactive: its page
// ("show_<template>" in lower case), its location and its class's first show
// on this device ("show_<class>_first").

#include <string>
#include <string_view>

namespace qv::game::window_analytics {

void PageBegin(std::string_view pageName);
void PageEnd(std::string_view pageName);
// Sets the current location and logs it as an event.
void SetLocaltion(std::string_view location);
void FirstShowWndEvnet(std::string_view name);

// The page begun last and not yet ended ("" for none).
const std::string& CurrentPage();

}  // namespace qv::game::window_analytics
