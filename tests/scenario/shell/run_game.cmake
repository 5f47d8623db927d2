# Helpers of the shell scenarios: run the game headless and look at what it leaves.

# Runs GAME headless for `frames` frames on the data folder `data`, logging to `log`.
function(run_game frames data log)
  execute_process(COMMAND ${GAME} --headless --frames ${frames} --data-dir ${data} --log ${log} --seed 7
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "blockblade exited with ${status}\n${out}\n${err}")
  endif()
endfunction()

# Fails unless the file exists and contains `text`.
function(expect_in file text)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "missing file ${file}")
  endif()
  file(READ ${file} content)
  string(FIND "${content}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} lacks: ${text}\n--- it holds:\n${content}")
  endif()
endfunction()

# Fails when the file contains `text`.
function(expect_not_in file text)
  file(READ ${file} content)
  string(FIND "${content}" "${text}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${file} should not hold: ${text}")
  endif()
endfunction()

# Number of times `text` occurs in the file, into `out`.
function(count_in file text out)
  file(READ ${file} content)
  string(REPLACE "${text}" "\n@@MATCH@@\n" marked "${content}")
  string(REGEX MATCHALL "@@MATCH@@" matches "${marked}")
  list(LENGTH matches n)
  set(${out} ${n} PARENT_SCOPE)
endfunction()
