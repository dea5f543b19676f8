"""Things that icons, crests, skills and rewards share, each drawn in a box of 100 by 100."""
