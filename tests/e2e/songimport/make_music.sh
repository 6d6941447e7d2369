#!/bin/sh
# make_music.sh FOLDER: the music folder of the import tests. "music" holds
# what the import window lists: a 40 s beat under a name with "#", "?", "%"
# and a non-ASCII letter, a file that is no audio, a cut-off file, an empty
# file, 40 s of silence and eleven minutes of tone, longer than an import
# takes. "formats" holds the same beat in every container, channel
# layout and rate an import takes.
set -e
out=$1
rm -rf "$out"
mkdir -p "$out/music" "$out/formats"
# A noise burst every half second, fading in 25 ms.
beat="(random(0)*2-1)*exp(-40*mod(t\,0.5))"
make() {  # make CHANNELS RATE FILE [CODEC OPTIONS]
  layout=$1 rate=$2 file=$3
  shift 3
  ffmpeg -loglevel error -y -f lavfi -i "aevalsrc=$beat:s=$rate:d=40" -af "aformat=channel_layouts=$layout" "$@" "$file"
}
make stereo 44100 "$out/music/Beat #1 ?% ü.mp3" -c:a libmp3lame -b:a 128k
make mono 48000 "$out/formats/mono48.ogg" -c:a libvorbis
make 5.1 44100 "$out/formats/surround.flac" -c:a flac
make stereo 48000 "$out/formats/stereo48.wav" -c:a pcm_s16le
make stereo 44100 "$out/formats/stereo.m4a" -c:a aac
make mono 44100 "$out/formats/mono.mp3" -c:a libmp3lame
printf 'not a song at all\n' > "$out/music/broken.mp3"
: > "$out/music/empty.mp3"
make stereo 44100 "$out/full.flac" -c:a flac
head -c 1200000 "$out/full.flac" > "$out/music/cut.flac"
rm "$out/full.flac"
ffmpeg -loglevel error -y -f lavfi -i "anullsrc=r=44100:cl=stereo" -t 40 -c:a pcm_s16le "$out/music/quiet.wav"
ffmpeg -loglevel error -y -f lavfi -i "sine=f=440:r=44100:d=660" -c:a libmp3lame -b:a 32k "$out/music/the whole night.mp3"
