# Runs one fuzz target for RUNS inputs, seeded by CORPUS (read only: new inputs and any crash
# go to WORK, emptied first). Fails when the target finds a crash, a leak or a broken check.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/new)
set(seeds)
if(IS_DIRECTORY ${CORPUS})
  set(seeds ${CORPUS})
endif()
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -artifact_prefix=${WORK}/ ${WORK}/new ${seeds}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input that broke it is in ${WORK}")
endif()
