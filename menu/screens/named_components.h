#pragma once

#include "platform/engine/objects/component.h"

namespace keyfall::menu {

// Components that scenes name on their objects and that carry no behaviour and no fields of their own.
class BackgroundController : public engine::Component {};
class SoundController : public engine::Component {};
class CollisionDetect : public engine::Component {};
class AssetGpuLoader : public engine::Component {};

}  // namespace keyfall::menu
