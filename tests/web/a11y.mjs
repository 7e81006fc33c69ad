// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The page as a screen reader has it: the browser's accessibility tree (DevTools'
// Accessibility.getFullAXTree of the program's frame), and a whole run pressed through it alone,
// as a reader presses (the element's click), never with the mouse or the keys.
// Usage: node a11y.mjs PAGE_FOLDER ROUTE_JSON
// At each step of the route: the step's window is a dialog named by its caption, holding its
// control as a button with its name; from the first press on (the reader has shown itself), the
// canvas's active descendant is that control, as it is for each message box's default button.
// The canvas is an application, never an edit field; while the new-task dialog is up, the main
// window's step is disabled; each progress window's bar past half and message boxes' texts reached the
// polite live region. After 是 the login comes back. Status 1 after any failure.
import { walkPage } from './browser.mjs';
import { fail } from './failure.mjs';
import { readRoute } from './route.mjs';

const [pageFolder, routeFile] = process.argv.slice(2);
const deadlineMs = 1000 * Number(process.env.WEB_DEADLINE ?? 60);
const route = readRoute(routeFile);
const { steps } = route;

// A window without a title bar is read by what it shows, as the accessibility layer names it.
const READ_AS = { FM结果Excel: '导出结果预览' };
const value = (property) => property?.value;
const roleOf = (node) => value(node.role);
const nameOf = (node) => value(node.name);
const property = (node, name) => node.properties?.find((p) => p.name === name)?.value;

class Reader {
  constructor(page) {
    this.page = page;
  }

  async start() {
    this.cdp = await this.page.context().newCDPSession(this.page);
    await this.cdp.send('DOM.enable');
    await this.cdp.send('Accessibility.enable');
  }

  // The program's frame: the page starts each run in a frame of its own.
  async frameId() {
    const { frameTree } = await this.cdp.send('Page.getFrameTree');
    return frameTree.childFrames?.[0]?.frame.id;
  }

  // The frame's tree now: its nodes, each with its children and its parent.
  async tree() {
    const frameId = await this.frameId();
    if (!frameId) return null;
    const { nodes } = await this.cdp.send('Accessibility.getFullAXTree', { frameId });
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    for (const node of nodes) node.kids = (node.childIds ?? []).map((id) => byId.get(id)).filter(Boolean);
    const byDom = new Map(nodes.filter((n) => n.backendDOMNodeId).map((n) => [n.backendDOMNodeId, n]));
    return { nodes, byId, byDom, canvasDom: await this.canvases(nodes) };
  }

  // The canvas elements among the nodes' elements, asked of the page once per element.
  async canvases(nodes) {
    this.kinds ??= new Map();
    for (const node of nodes) {
      if (!node.backendDOMNodeId || this.kinds.has(node.backendDOMNodeId)) continue;
      const { node: element } = await this.cdp.send('DOM.describeNode', { backendNodeId: node.backendDOMNodeId }).catch(() => ({ node: {} }));
      this.kinds.set(node.backendDOMNodeId, element.nodeName);
    }
    return new Set([...this.kinds].filter(([, kind]) => kind === 'CANVAS').map(([id]) => id));
  }

  static within(node) {
    return [node, ...node.kids.flatMap((kid) => Reader.within(kid))];
  }

  static dialog(tree, caption) {
    return tree.nodes.find((node) => !node.ignored && roleOf(node) === 'dialog' && nameOf(node) === caption);
  }

  static button(dialog, name) {
    return Reader.within(dialog).find((node) => !node.ignored && roleOf(node) === 'button' && nameOf(node) === name);
  }

  // The canvas: the node of the canvas element above the windows' dialogs (it owns them).
  static canvas(tree) {
    const dialog = tree.nodes.find((node) => roleOf(node) === 'dialog');
    for (let node = dialog; node; node = tree.byId.get(node.parentId)) if (tree.canvasDom.has(node.backendDOMNodeId)) return node;
    return null;
  }

  // The node the canvas's active descendant names.
  static live(tree) {
    const canvas = Reader.canvas(tree);
    const related = canvas && property(canvas, 'activedescendant')?.relatedNodes?.[0];
    return related && tree.byDom.get(related.backendDOMNodeId);
  }

  // Polls the tree until look(tree) gives something.
  async until(what, look) {
    const until = Date.now() + deadlineMs;
    let last = null;
    for (;;) {
      const tree = await this.tree();
      const seen = tree && look(tree);
      if (seen) return seen;
      if (tree) last = tree;
      if (Date.now() > until) {
        const dialogs = (last?.nodes ?? []).filter((n) => roleOf(n) === 'dialog')
          .map((n) => `'${nameOf(n)}' (${Reader.within(n).slice(1).map((k) => `${roleOf(k)} '${nameOf(k) ?? ''}'`).join(', ')})`);
        fail(`${what} (waited ${deadlineMs / 1000}s; dialogs: ${dialogs.join(', ') || 'none'})`);
      }
      await new Promise((pause) => setTimeout(pause, 100));
    }
  }

  // The reader's press: the element's click, run on the node the tree names.
  async press(node) {
    const { object } = await this.cdp.send('DOM.resolveNode', { backendNodeId: node.backendDOMNodeId });
    await this.cdp.send('Runtime.callFunctionOn', { objectId: object.objectId, functionDeclaration: 'function () { this.click(); }' });
  }
}

// What the live region says, kept as it changes (in the program's frame).
function listen() {
  const region = document.querySelector('[role=status][aria-live=polite]');
  if (!region) return false;
  window.toldToReader = [];
  new MutationObserver(() => window.toldToReader.push(region.textContent)).observe(region, { childList: true, characterData: true, subtree: true });
  return true;
}

async function walk(session) {
  const reader = new Reader(session.page);
  await reader.start();
  let pressed = false; // the reader has pressed once: focus then follows the live control
  let listening = false;
  for (const step of steps) {
    const caption = READ_AS[step.window] ?? step.window;
    const where = `${step.name} ('${caption}')`;
    const { tree, button } = await reader.until(`${where}: no dialog '${caption}' with the button '${step.control}'`,
      (tree) => {
        const dialog = Reader.dialog(tree, caption);
        const button = dialog && Reader.button(dialog, step.control);
        if (!button || property(button, 'disabled')) return null;
        if (pressed && Reader.live(tree)?.backendDOMNodeId !== button.backendDOMNodeId) return null;
        return { tree, button };
      });
    const canvas = Reader.canvas(tree);
    if (!canvas) fail(`${where}: the dialog is not the canvas's`);
    if (roleOf(canvas) !== 'application' || property(canvas, 'editable'))
      fail(`${where}: the canvas is read as '${roleOf(canvas)}'${property(canvas, 'editable') ? ', editable' : ''}`);
    if (step.name === 'new-task') {
      const main = Reader.dialog(tree, route.main);
      const blocked = main && Reader.within(main).find((n) => roleOf(n) === 'button' && nameOf(n) === '新建任务');
      if (!blocked || value(property(blocked, 'disabled')) !== true) fail(`${where}: the main window's 新建任务 is not read as disabled under it`);
    }
    if (!listening) {
      const frame = session.page.frames().find((f) => f !== session.page.mainFrame());
      listening = await frame.evaluate(listen);
      if (!listening) fail(`${where}: no polite live region in the page`);
    }
    console.log(`${where}: dialog and ${roleOf(button)} '${nameOf(button)}'${pressed ? ', the active descendant' : ''}`);
    await reader.press(button);
    pressed = true;
    for (const [kind, name] of step.outcomes) {
      if (kind !== 'box') continue;
      // Its default button is the live control; the replay question is answered 是.
      const live = await reader.until(`${where}: message box ${name} not shown with its button as the active descendant`,
        (tree) => {
          const box = Reader.dialog(tree, route.box);
          const live = Reader.live(tree);
          return box && live && Reader.within(box).includes(live) && roleOf(live) === 'button' ? live : null;
        });
      console.log(`${where}: message box ${name}, the active descendant ${roleOf(live)} '${nameOf(live)}'`);
      await reader.press(live);
      await reader.until(`${where}: message box ${name} stayed after its ${nameOf(live)} was pressed`,
        (tree) => !tree.byDom.has(live.backendDOMNodeId));
    }
  }
  await reader.until(`the login did not come back after 是`, (tree) => Reader.dialog(tree, route.login));
  const frame = session.page.frames().find((f) => f !== session.page.mainFrame());
  const told = await frame.evaluate(() => window.toldToReader);
  // Each progress window's bar, told as it fills (a window may fill more than one bar in turn).
  for (const caption of ['导入', '正在分班', '导出']) {
    const values = told.filter((text) => text.startsWith(`${caption} `)).map((text) => Number(text.slice(caption.length + 1, -1)));
    if (!values.some((percent) => percent >= 50)) fail(`the live region never told ${caption} past half (told: ${told.join(' | ')})`);
  }
  if (!told.some((text) => text.startsWith(`${route.box}: `) && text.length > route.box.length + 3))
    fail(`the live region never told a message box's text (told: ${told.join(' | ')})`);
  console.log(`the live region told: ${told.join(' | ')}`);
}

async function main() {
  const { problems } = await walkPage(pageFolder, 1, deadlineMs, walk);
  for (const problem of problems) console.log(problem);
  process.exitCode = problems.length ? 1 : 0;
}

await main();
