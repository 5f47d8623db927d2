# Two runs on one data folder the same day: the second starts from the first's files and counts
# no second day.
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(data ${WORK}/data)
run_game(120 ${data} ${WORK}/first.log)
run_game(120 ${data} ${WORK}/second.log)

expect_in(${data}/prefs.json "\"days_playing\": 1")
count_in(${data}/analytics_main.jsonl "\"property\":\"days_playing\"" days)
if(NOT days EQUAL 1)
  message(FATAL_ERROR "days_playing was reported ${days} times over two runs on one day")
endif()
count_in(${data}/analytics_main.jsonl "\"initialize\"" starts)
if(NOT starts EQUAL 2)
  message(FATAL_ERROR "expected two service starts in the analytics file, found ${starts}")
endif()
