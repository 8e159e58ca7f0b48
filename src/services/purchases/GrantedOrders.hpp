#pragma once

#include <string>
#include <vector>

/// Marks, in the user save itself, the orders whose goods it holds while the store or the undelivered-purchase queue
/// may still bring them again. A mark reaches the disk in the same write as the goods, so a crash at any moment
/// neither loses an order nor grants it twice.
namespace orvalin::services::GrantedOrders {

void Mark(const std::string& transactionID);
bool IsMarked(const std::string& transactionID);
void Unmark(const std::string& transactionID);
std::vector<std::string> All();

}  // namespace orvalin::services::GrantedOrders
