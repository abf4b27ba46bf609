#!/bin/sh
# The package's version and date are the program's own, set in the top-level CMakeLists.txt:
# fails, saying what differs, when debian/changelog's newest entry disagrees with them.
set -eu
raiz=$(dirname "$0")/..
versao=$(sed -n 's/^set(KOPLA_VERSAO_PRODUTO "\(.*\)")$/\1/p' "$raiz/CMakeLists.txt")
data=$(sed -n 's/^set(KOPLA_DATA_VERSAO "\(.*\)")$/\1/p' "$raiz/CMakeLists.txt")
if [ -z "$versao" ] || [ -z "$data" ]; then
    echo "CMakeLists.txt: KOPLA_VERSAO_PRODUTO or KOPLA_DATA_VERSAO not found" >&2
    exit 1
fi
pacote=$(dpkg-parsechangelog -l "$raiz/debian/changelog" -S Version)
quando=$(date -u -d "$(dpkg-parsechangelog -l "$raiz/debian/changelog" -S Date)" +%F)
erro=0
if [ "$pacote" != "$versao" ]; then
    echo "debian/changelog is version $pacote, the program is $versao" >&2
    erro=1
fi
if [ "$quando" != "$data" ]; then
    echo "debian/changelog is dated $quando, the program's version is of $data" >&2
    erro=1
fi
exit $erro
