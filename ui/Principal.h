#pragma once
// The main window. (Being built.)
