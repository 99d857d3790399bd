#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

#include "EngineTestSupport.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/scene/Resources.h"
#include "support/SourceFolder.h"

namespace kvl::testing {

// A component that description files name: takes "value", counts its Awake calls and notes where it woke.
class DescribedProbe : public Behaviour {
public:
    void ApplyDescription(const nlohmann::json& fields) override { value = description::Value(fields, "value", 0); }
    void Awake() override {
        ++awakeCount;
        positionAtAwake = transform().position();
    }

    int value = 0;
    int awakeCount = 0;
    Vector3 positionAtAwake;
};

// An engine whose assets come from the test fixtures, counting the errors logged meanwhile.
class AssetsTest : public EngineTest {
protected:
    AssetsTest() {
        Resources::SetAssetsRoot(SourceFolderOf(__FILE__) / "fixtures");
        token_ = Debug::LogMessageReceived().Subscribe([this](LogType type, const std::string&) {
            if (type == LogType::Error) ++errors;
        });
    }
    ~AssetsTest() override {
        token_.Unsubscribe();
        Resources::SetAssetsRoot({});
    }

    int errors = 0;

private:
    EventToken token_;
};

}  // namespace kvl::testing
