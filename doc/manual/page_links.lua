-- The manual's pages link to each other by their Markdown files, so that the source reads on its
-- own; the HTML pages link to the HTML files made from them.
function Link(link)
  link.target = link.target:gsub("^([%w-]+)%.md(#?.*)$", "%1.html%2")
  return link
end
