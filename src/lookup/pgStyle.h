#pragma once

namespace r01::lookup {

// The single-selection dialog's style: a plain list, or a list with the search panel.
enum pgStyle { pgSingle, pgWordSearch };

} // namespace r01::lookup
