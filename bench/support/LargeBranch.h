#pragma once

class DocumentSession;

// A document for the benchmarks of the outline and the corkboard: under the root, a branch
// "Chapters" of `children` nodes, each with a one-line page and a property file (included but for
// every seventh, a status of the document's list, a synopsis of a line or two, a point of view),
// and a branch "Notes" that fills the tree up to `nodes` nodes, with a page each when
// `notePages`. Returns the id of "Chapters".
namespace LargeBranch {

int fill(DocumentSession& session, int children, int nodes, bool notePages);

} // namespace LargeBranch
