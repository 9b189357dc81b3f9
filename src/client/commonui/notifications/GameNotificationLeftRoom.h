#pragma once

#include "client/commonui/notifications/GameNotificationLevelUp.h"
