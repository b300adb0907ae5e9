#pragma once

#include "api/ApiFixture.h"
#include "ui/VelkarisLoadingLayer.h"

#include <string>
#include <vector>

// A screen's side of a network manager run: a running scene holding the
// real loading layer (remove option 1), which records when it is told to
// go; the dialogs it shows are read from the trace. Events are kept in the
// order the layer and the test's screen saw them.
class ApiManagerFixture : public ApiFixture {
public:
    // What happened so far, in order (the test's screens add theirs).
    static std::vector<std::string>& events();
    // The texts of the dialogs shown so far, joined with " | ".
    static std::string shownDialogs();
    // A screen's failure line: the status and the dialogs already up.
    static std::string failedLine(int statusCode);

protected:
    // The real layer, recording "removeLoadingWindow".
    class RecordingLoadingLayer : public velkaris::VelkarisLoadingLayer {
    public:
        void removeLoadingWindow() override;
    };

    void SetUp() override;
    void TearDown() override;

    // The calling order of a screen: getInstance, init, setDelegate,
    // setLoadingLayer, execute(arguments).
    template <class Manager, class Delegate, class... Arguments>
    void run(Delegate* delegate, Arguments... arguments)
    {
        Manager* manager = Manager::getInstance();
        ASSERT_TRUE(manager->init());
        manager->setDelegate(delegate);
        manager->setLoadingLayer(m_layer);
        manager->execute(arguments...);
    }

    // Runs frames until count events have happened.
    static bool waitForEvents(size_t count);

    // The reconnect dialogs' texts.
    static const char* const kRetryText;
    static const char* const kMaintenanceText;
    static const char* const kForceUpdateText;

    RecordingLoadingLayer* m_layer = nullptr;
};
