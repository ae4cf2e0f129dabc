# The committed pictures match their sources: a changed source must be regenerated.
set -e
cd "$2"
exec python3 tools/assets.py check
