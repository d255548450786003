#pragma once

// The whole kit, for the files that lay out a screen. Every `ui::AddX(parent, ...)` adds one child to `parent`, and
// all that a widget does by itself runs on real time. See "Add a panel" in docs/content.md.
#include "game/widgets/Basics.h"
#include "game/widgets/Frame.h"
#include "game/widgets/ItemLook.h"
#include "game/widgets/Panel.h"
#include "game/widgets/controls/EvenLabels.h"
#include "game/widgets/controls/PushButton.h"
#include "game/widgets/controls/ScrollList.h"
#include "game/widgets/controls/Switch.h"
#include "game/widgets/controls/TabBar.h"
#include "game/widgets/displays/Badge.h"
#include "game/widgets/displays/Countdown.h"
#include "game/widgets/displays/Counter.h"
#include "game/widgets/displays/ProgressBar.h"
#include "game/widgets/displays/RewardCell.h"
#include "game/widgets/effects/Effects.h"
#include "game/widgets/effects/Motion.h"
#include "game/widgets/guides/Guides.h"
#include "game/widgets/guides/TutorialMask.h"
