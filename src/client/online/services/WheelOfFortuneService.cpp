#include "client/online/services/WheelOfFortuneService.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"

namespace tl {

void WheelOfFortuneService::SpinWheel(int32_t wheelSeasonId, bool isVip, const SuccessCallback& callback,
                                      const ErrorCallback& errorCallback) {
    persistentConnection()->SendExchange(SFSCommand::WHEEL_SPIN, callback, errorCallback,
                                         Value::MakeList({Value(wheelSeasonId), Value(isVip)}));
}

}  // namespace tl
