#!/usr/bin/env bash
# A layer includes only itself and the layers before it, and only the platform includes third-party headers.
set -euo pipefail
cd "$(dirname "$0")/../src"

layers=(platform utils internal_data services interface play level ecran app)
status=0
reject() {
    [[ -z $2 ]] || { printf '%s:\n%s\n' "$1" "$2" >&2; status=1; }
}

allowed=platform
for layer in "${layers[@]}"; do
    allowed+="|$layer"
    [[ -d $layer ]] || continue
    reject "$layer includes a later layer" "$(grep -rnP "^#include \"(?!($allowed)/)" "$layer" || true)"

    [[ $layer != platform ]] || continue
    libraries='fmt/'
    [[ $layer != app ]] || libraries+='|CLI/'
    reject "$layer includes a third-party header" "$(grep -rnP "^#include <(?![a-z_]+>|$libraries)" "$layer" || true)"
done

# Machines see the game through their playfield; only it and the door to the player's progress are built from the kit.
reject "play reaches past its playfield" \
    "$(grep -rn '^#include "interface/Kit.h"' play | grep -v '^play/\(Playfield\|Gains\)\.cpp:' || true)"
exit $status
