#pragma once
// The visible state of a page's objects, told to assistive technology after a page change.
// The toolkit sends "showing" when a page appears but never the AT-SPI "visible" state,
// and a screen reader keeps the state it read first: the objects of a page hidden at start
// stay "not visible" for it, so flat review and where-am-I skip the page now shown. After
// every page change each object of the page now shown tells its visible state, on the
// toolkit's own connection to the accessibility bus, in the form the toolkit's own events
// take.
//
// Nothing is sent while no assistive technology listens, nor without an accessibility bus
// (another platform, no D-Bus).

class QTabWidget;

namespace orvanta {

// Tells the states after each change of `pages`' current page.
void TellVisibleStatesOnPageChange(QTabWidget* pages);

} // namespace orvanta
