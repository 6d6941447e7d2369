# Sourced by the data folder tests: tiny_disk WORK SIZE mounts a file system
# of SIZE (tmpfs sizes, "2m") at $mnt = WORK/mnt, unmounted when the test
# ends, and puts a store with a few values (321 gems) in $profile. Where no
# file system can be mounted the test is skipped (77).
tiny_disk() {
  mnt="$1/mnt"
  mkdir -p "$mnt"
  if mountpoint -q "$mnt"; then umount "$mnt"; fi
  mount -t tmpfs -o size="$2" tmpfs "$mnt" 2>/dev/null || { echo "cannot mount a file system: skipped"; exit 77; }
  trap 'umount "$mnt" 2>/dev/null || true' EXIT
  profile="$mnt/profile"
  mkdir -p "$profile"
  sqlite3 "$profile/prefs.sqlite" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
    INSERT INTO prefs VALUES ('NeedTutorial', 0), ('FirstTutorial', 0), ('Gem', 321), ('IsMusicOn', 1);"
}
