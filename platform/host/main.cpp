#include "platform/engine/Log.h"

int main()
{
    eng::log("host: nothing to run yet");
    return 0;
}
