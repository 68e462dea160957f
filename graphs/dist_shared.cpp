// The command wait and the F1 help the graph screens share.
#include "graphs/dist_shared.h"

#include "ui/message.h"
#include "ui/state.h"

namespace tlh {

int16_t AwaitCommand(const std::function<int16_t(int16_t col)>& keyOfBarClick) {
    const UserInput input = AwaitUserInput();
    if (input.right > 0) {
        return 0;
    }
    if (input.left > 0) {
        return input.row == 1 ? keyOfBarClick(input.col) : int16_t{0};
    }
    return input.ascii == 0 ? input.scan : int16_t{0};
}

void ShowHelpTopicList() {
    if (HelpTopicsHook) {
        HelpTopicsHook();
    }
}

}  // namespace tlh
