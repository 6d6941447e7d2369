#pragma once

namespace qv::game {

// The currency bar's preview, which its template names.
void registerCurrencyComponents();

}  // namespace qv::game
