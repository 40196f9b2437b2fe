// BookBenchProject: the project the book's benchmarks export: two thirds hot water, one third
// orifice plates, each hot-water calculation with a flow of its own.
#pragma once

#include "project/project.h"

Project BookBenchProject(int calculations);
