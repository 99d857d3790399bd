# Precompiled headers. Two thirds of a game file's compile is parsing, and most of what it parses is the same
# standard headers and engine core in every file; parsed once per target, a build takes a fraction less.
# The lists hold only headers most files of the target include anyway, so a file pays little for the rest.

set(KVL2_PCH_STANDARD <algorithm> <any> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
    <string_view> <unordered_map> <utility> <vector>)

# The engine core every game and test file sees: objects, transforms, behaviours, routines, scenes, events (in
# angle brackets: a quoted name is taken as a path from the source folder, not found through src/).
set(KVL2_PCH_ENGINE_CORE <engine/math/Vector3.h> <engine/math/Quaternion.h> <engine/object/GameObject.h>
    <engine/object/Transform.h> <engine/object/Behaviour.h> <engine/object/Event.h> <engine/runtime/Routine.h>
    <engine/scene/Scene.h>)

# kvl2_precompile(TARGET [ENGINE] [GAME] [TESTS] [GAME_TESTS]): the target's own precompiled header.
function(kvl2_precompile target)
    cmake_parse_arguments(ARG "ENGINE;GAME;TESTS;GAME_TESTS" "" "" ${ARGN})
    set(headers ${KVL2_PCH_STANDARD})
    if(ARG_ENGINE OR ARG_GAME OR ARG_TESTS OR ARG_GAME_TESTS)
        list(APPEND headers ${KVL2_PCH_ENGINE_CORE})
    endif()
    if(ARG_GAME OR ARG_TESTS OR ARG_GAME_TESTS)
        list(APPEND headers <core/consts/ZTConsts.h> <core/helpers/LogHelper.h>)
    endif()
    if(ARG_TESTS OR ARG_GAME_TESTS)
        list(APPEND headers <gtest/gtest.h>)
    endif()
    # Most game tests build heroes, quests and saves.
    if(ARG_GAME_TESTS)
        list(APPEND headers <core/saves/JsonMembers.h> <engine/runtime/Debug.h> <engine/runtime/DateTime.h>
             <engine/navigation/NavMeshTypes.h> <data/characters/StdStats.h> <rules/characters/Hero.h>
             <rules/quests/QuestInfo.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# A file whose flags differ from its target's cannot use the target's header (the compiler refuses it).
function(kvl2_skip_precompiled)
    set_source_files_properties(${ARGN} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
