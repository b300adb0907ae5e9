#include "api/requests/HttpJsonNewQuestInfoProgress.h"

#include "platform/engine/base/Logging.h"

namespace velkaris {

HttpDataNewQuestInfoProgressRequest::~HttpDataNewQuestInfoProgressRequest()
{
    eng::log("HttpDataNewQuestInfoProgressRequest destructor");
    release();
}

} // namespace velkaris
