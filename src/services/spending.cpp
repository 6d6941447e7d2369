/*
 * Takes a cost from the account's gems or revive coins, and announces a resource update when the
 * call succeeds.
 */
#include "services/spending.h"

#include "core/messages.h"
#include "data/account.h"
#include "data/data_manager.h"
#include "services/analytic_helper.h"

namespace qv::game::GlobalFunc {

bool PayCost(ECostType type, int count, bool /*isRecordCost*/) {
    if (type != ECostType::Gem && type != ECostType::ResCoin) {
        SendMessage(nullptr, kFilterUI, EMessageType::UpdateResource);
        return true;
    }
    Account* account = DataManager::mAccount();
    if (!account) return false;  // before start-up made the account: nothing to pay with
    const bool gem = type == ECostType::Gem;
    const int balance = gem ? account->Gem() : account->ResCoin();
    // A balance equal to the cost is enough: 50 gems pay a cost of 50 and leave 0, while 49 stay
    // untouched.
    const bool enough = balance >= count;
    if (enough) {
        if (gem)
            account->SetGem(balance - count);
        else
            account->SetResCoin(balance - count);
    }
    // Recorded before the shortage is returned, so refused payments reach the analytics too.
    AnalyticHelper::Cost(gem ? "cost_item_gem" : "cost_item_rescoin", 1, count);
    if (!enough) return false;
    SendMessage(nullptr, kFilterUI, EMessageType::UpdateResource);
    return true;
}

}  // namespace qv::game::GlobalFunc
