# 600 frames (10 s) from a fresh data folder: the launch reaches "Home" after the 7 s minimum, and
# the quit at the end leaves the save file, the settings and the analytics files.
include(${CMAKE_CURRENT_LIST_DIR}/run_game.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(data ${WORK}/data)
set(log ${WORK}/run.log)
run_game(600 ${data} ${log})

expect_in(${log} "[GameFirebase] Initialized")
expect_in(${log} "[SceneLoader] Scene Home is active")
expect_not_in(${log} "Load too long")
expect_not_in(${log} "More than one scene loader")

expect_in(${data}/GameData.dat "\"LevelMap\":0")
expect_in(${data}/prefs.json "SETTING")
expect_in(${data}/prefs.json "MusicEnabled")
expect_in(${data}/prefs.json "\"days_playing\": 1")
expect_in(${data}/analytics_main.jsonl "\"property\":\"days_playing\",\"value\":\"1\"")
expect_in(${data}/analytics_attribution.jsonl "\"initialize\"")
