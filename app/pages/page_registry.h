// Creates the eleven pages in tab order and hooks each into the load's refresh sequence.
#pragma once

namespace ts::app {

class TfmMain;
void BuildAllPages(TfmMain& window);

} // namespace ts::app
