/*
 * Keeps each mark as an entry in the inventory's Log list, so it is part of the user save and
 * shares that list with other flags, such as those of one-time products. The prefix tells the
 * marks apart.
 */
#include "services/purchases/GrantedOrders.hpp"

#include <string_view>

#include "data/save/UserData.hpp"

namespace orvalin::services::GrantedOrders {
namespace {

using data::UnifiedInventoryItemType;
using data::UserData;

/// A mark is a Log item named by this and the transaction.
constexpr std::string_view kPrefix = "GrantedOrder:";

std::string NameOf(const std::string& transactionID) {
    return std::string(kPrefix) + transactionID;
}

std::vector<data::PackedUnifiedInventoryItem>& LogItems() {
    return UserData::Instance().Inventory().UnifiedInventoryDict[UnifiedInventoryItemType::Log];
}

}  // namespace

void Mark(const std::string& transactionID) {
    // Without an ID, all such orders would share the one name "GrantedOrder:", and the first would
    // mark the rest.
    if (!transactionID.empty()) UserData::Instance().SetLogValue(NameOf(transactionID), 1);
}

bool IsMarked(const std::string& transactionID) {
    return UserData::Instance().Inventory().Find(UnifiedInventoryItemType::Log, NameOf(transactionID)) != nullptr;
}

void Unmark(const std::string& transactionID) {
    const auto isMark = [name = NameOf(transactionID)](const auto& item) { return item.ID == name; };
    if (std::erase_if(LogItems(), isMark) > 0) UserData::Instance().PropertyChanged();
}

std::vector<std::string> All() {
    std::vector<std::string> transactions;
    for (const data::PackedUnifiedInventoryItem& item : LogItems()) {
        // With the prefix cut off, "GrantedOrder:T1" gives "T1", the form that Unmark takes.
        if (item.ID.starts_with(kPrefix)) transactions.push_back(item.ID.substr(kPrefix.size()));
    }
    return transactions;
}

}  // namespace orvalin::services::GrantedOrders
