#pragma once

#include "engine/scene/Resources.hpp"
#include "framework/text/AssetAsyncLoaderBase.hpp"

namespace orvalin::framework {

/// The loader of packaged resources. Localized texts take their fonts once it has nothing pending.
class ResourceAsyncLoader final : public AssetAsyncLoaderBase<ResourceAsyncLoader, ResourceRequest> {};

}  // namespace orvalin::framework
