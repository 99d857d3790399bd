# Plays the whole chain for CTest: `cmake -DKVL2=<kvl2> -DFOLDER=<dir> [-DSEED=<n>] -P RunChain.cmake` runs
# `kvl2 run --seed <n>` (0 when not given) into FOLDER/data, keeps its standard output in FOLDER/run.txt and its
# log in FOLDER/log.txt for the tests that check them, and fails unless the run exits 0 with the chain's summary.
# (A pass pattern alone would let CTest ignore the exit code.) A failure says where the chain stopped: the seed,
# the last task line, what the run said of the stall (quest, task, location, the bot's state) and the end of the log.
if(NOT KVL2 OR NOT FOLDER)
    message(FATAL_ERROR "RunChain.cmake needs -DKVL2=<kvl2 binary> -DFOLDER=<folder> [-DSEED=<seed>]")
endif()
if(NOT DEFINED SEED)
    set(SEED 0)
endif()
# The log belongs in the data folder, not in a folder a developer set.
unset(ENV{KVL2_AUTOLOG_DIR})
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/data)
execute_process(COMMAND ${KVL2} run --seed ${SEED} --data ${FOLDER}/data
                OUTPUT_FILE ${FOLDER}/run.txt ERROR_FILE ${FOLDER}/log.txt RESULT_VARIABLE code)
file(READ ${FOLDER}/run.txt out)
string(REGEX MATCH "finished: [^\n]*" summary "${out}")
message("seed ${SEED}: ${summary}")

if(NOT code STREQUAL "0")
    set(failure "kvl2 run exited with ${code}")
elseif(NOT summary MATCHES " quests=32 tasks=337/337 .* chain completed$")
    set(failure "the run did not complete the chain")
else()
    return()
endif()
set(lastTask "none")
string(REGEX MATCHALL "(^|\n)task [^\n]*" taskLines "${out}")
if(taskLines)
    list(GET taskLines -1 lastTask)
    string(STRIP "${lastTask}" lastTask)
endif()
file(READ ${FOLDER}/log.txt log)
# The run's own account of where it stopped (a stall names the quest, task, location and the bot's state).
string(REGEX MATCHALL "(^|\n)kvl2 run: [^\n]*" said "${log}")
list(JOIN said "" said)
string(STRIP "${said}" said)
if(NOT said)
    set(said "(nothing)")
endif()
string(LENGTH "${log}" length)
if(length GREATER 4000)
    math(EXPR from "${length} - 4000")
    string(SUBSTRING "${log}" ${from} 4000 log)
endif()
# Indented lines are printed as they are, not wrapped.
string(CONCAT report "the chain at seed ${SEED} failed: ${failure}\nlast task line: ${lastTask}\nsummary: ${summary}\n"
              "the run said: ${said}\nthe end of its log (${FOLDER}/log.txt):\n${log}")
string(REPLACE "\n" "\n  " report "  ${report}")
message(FATAL_ERROR "${report}")
