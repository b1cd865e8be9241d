#include "problems/Banks.h"
