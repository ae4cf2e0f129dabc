"""Shared drawing library of the Christmas cards: a scene does `from lib import *`."""
from .core import *            # noqa: F401,F403
from .figures import *         # noqa: F401,F403
from .people import *          # noqa: F401,F403
from .nature import *          # noqa: F401,F403
from .buildings import *       # noqa: F401,F403
from .props import *           # noqa: F401,F403
from .interior import *        # noqa: F401,F403
from .staging import *         # noqa: F401,F403
from .finish import finish     # noqa: F401
