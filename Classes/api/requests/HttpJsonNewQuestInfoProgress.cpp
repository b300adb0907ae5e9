#include "api/requests/HttpJsonNewQuestInfoProgress.h"

#include "platform/engine/base/Log.h"

namespace velkaris {

HttpDataNewQuestInfoProgressRequest::~HttpDataNewQuestInfoProgressRequest()
{
    eng::log("HttpDataNewQuestInfoProgressRequest destructor");
    release();
}

} // namespace velkaris
