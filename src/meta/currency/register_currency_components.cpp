/*
 * Defines the CurrencyPreview component in the component registry under the string name
 * "CurrencyPreview".
 */
#include "meta/currency/register_currency_components.h"

#include "meta/currency/currency_preview.h"
#include "platform/scene/component_registry.h"

namespace qv::game {

void registerCurrencyComponents() {
    ComponentRegistry::define<CurrencyPreview>("CurrencyPreview");
}

}  // namespace qv::game
