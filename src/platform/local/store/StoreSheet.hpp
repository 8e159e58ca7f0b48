#pragma once

#include <functional>

#include "services/purchases/Store.hpp"

namespace orvalin::platform {

enum class StoreChoice { Buy, Later, Cancel };

/// The sheet "LocalStore", which asks the player to confirm a purchase. The back key cancels.
void OpenStoreSheet(const services::StoreProduct& product, std::function<void(StoreChoice)> onClosed);

}  // namespace orvalin::platform
