#!/usr/bin/env bash
# Synthesises the game's music and sound effects with sox and writes them as small
# mono OGG files under data/Sound/ (or the folder given). Needs sox with its OGG
# format (Debian: apt-get install -y sox libsox-fmt-all); the game itself does not.
#   tools/assets/make_sounds.sh [output folder]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out=${1:-$here/../../data/Sound}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate=22050

# chord NAME SECONDS NOTE... : a plucked chord, mixed to one channel.
chord() {
  local name=$1 dur=$2; shift 2
  local gens=()
  for n in "$@"; do gens+=(pluck "$n"); done
  sox -n -r $rate -c $# "$work/$name.multi.wav" synth "$dur" "${gens[@]}"
  sox "$work/$name.multi.wav" "$work/$name.wav" remix - gain -n -6
}

# note NAME SECONDS WAVE NOTE : one note.
note() { sox -n -r $rate -c 1 "$work/$1.wav" synth "$2" "$3" "$4" fade 0.01 "$2" 0.08 gain -n -9; }

# seq NAME PART... : the parts one after the other.
seq_() { local name=$1; shift; local f=(); for p in "$@"; do f+=("$work/$p.wav"); done; sox "${f[@]}" "$work/$name.wav"; }

# mix NAME PART... : the parts played together.
mix() { local name=$1; shift; local f=(); for p in "$@"; do f+=("$work/$p.wav"); done; sox -m "${f[@]}" "$work/$name.wav" gain -n -3; }

ogg() { sox "$work/$1.wav" -C 0 "$out/$1.ogg" fade 0.02 -0 0.3; }

# "bg": a calm loop of four plucked chords with a soft melody, 8 s.
chord b1 2 C3 G3 C4 E4
chord b2 2 A2 E3 A3 C4
chord b3 2 F2 C3 F3 A3
chord b4 2 G2 D3 G3 B3
seq_ bgc b1 b2 b3 b4
i=0; mel=()
for n in E5 G5 C6 G5 E5 A5 C6 A5 F5 A5 C6 A5 D5 G5 B5 G5; do
  note "bm$i" 0.5 sine "$n"; mel+=("bm$i"); i=$((i + 1))
done
seq_ bgm "${mel[@]}"
mix bg bgc bgm
ogg bg

# "talk": a lighter, slower loop for the office, 8 s.
chord t1 4 D3 A3 D4 F#4
chord t2 4 G2 D3 G3 B3
seq_ talkc t1 t2
i=0; mel=()
for n in A4 D5 F#5 E5 D5 B4 G4 B4; do
  note "tm$i" 1 triangle "$n"; mel+=("tm$i"); i=$((i + 1))
done
seq_ talkm "${mel[@]}"
mix talk talkc talkm
ogg talk

# "fight": a driving loop for the live match, 6 s: drum pulse under a rising figure.
i=0; beat=()
for k in $(seq 1 24); do
  if (( k % 2 )); then sox -n -r $rate -c 1 "$work/fd$i.wav" synth 0.25 sine 60 fade 0 0.25 0.2 gain -n -4
  else sox -n -r $rate -c 1 "$work/fd$i.wav" synth 0.25 noise lowpass 3000 fade 0 0.25 0.22 gain -n -14; fi
  beat+=("fd$i"); i=$((i + 1))
done
seq_ fightd "${beat[@]}"
i=0; mel=()
for n in A3 C4 E4 A4 G3 B3 D4 G4 F3 A3 C4 F4 E3 G#3 B3 E4 A3 C4 E4 A4 E4 G#4 B4 E5; do
  note "fm$i" 0.25 square "$n"; mel+=("fm$i"); i=$((i + 1))
done
seq_ fightm "${mel[@]}"
sox "$work/fightm.wav" "$work/fightm2.wav" lowpass 1800 gain -6
mix fight fightd fightm2
ogg fight

# "cheer2", "cheer3": crowd cheers (shaped noise), 1.6 s and 2.4 s.
sox -n -r $rate -c 1 "$work/cheer2.wav" synth 1.6 pinknoise band 1200 900 tremolo 7 40 fade q 0.15 1.6 0.7 gain -n -3
sox -n -r $rate -c 1 "$work/cheer3.wav" synth 2.4 pinknoise band 1000 1000 tremolo 5 50 fade q 0.1 2.4 1.0 gain -n -3
ogg cheer2
ogg cheer3

# "over": the final whistle, three blasts, the last one long.
sox -n -r $rate -c 1 "$work/w1.wav" synth 0.25 sine 2800 tremolo 30 60 fade 0.01 0.25 0.03 gain -n -6
sox -n -r $rate -c 1 "$work/w0.wav" synth 0.15 sine 0 gain -n -60 2>/dev/null || sox -n -r $rate -c 1 "$work/w0.wav" trim 0 0.15
sox -n -r $rate -c 1 "$work/w2.wav" synth 1.0 sine 2800 tremolo 30 60 fade 0.01 1.0 0.15 gain -n -6
seq_ over w1 w0 w1 w0 w2
ogg over

ls -l "$out"
